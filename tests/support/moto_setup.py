# Prepares a moto_server for the storage tests: a user allowed everything, a
# role it may take, the bucket (with its transfer acceleration status when
# given), and temporary credentials of that role, printed as JSON.
# Usage: moto_setup.py <server root> <bucket> [Enabled|Suspended]
import boto3, json, sys
url = sys.argv[1]
kw = dict(endpoint_url=url, region_name="eu-west-1", aws_access_key_id="setup", aws_secret_access_key="setup")
iam = boto3.client("iam", **kw)
iam.create_user(UserName="uploader")
key = iam.create_access_key(UserName="uploader")["AccessKey"]
allow = json.dumps({"Version": "2012-10-17", "Statement": [{"Effect": "Allow", "Action": "*", "Resource": "*"}]})
iam.put_user_policy(UserName="uploader", PolicyName="all", PolicyDocument=allow)
trust = json.dumps({"Version": "2012-10-17", "Statement": [{"Effect": "Allow", "Principal": {"AWS": "*"}, "Action": "sts:AssumeRole"}]})
role = iam.create_role(RoleName="upload", AssumeRolePolicyDocument=trust)["Role"]
iam.put_role_policy(RoleName="upload", PolicyName="all", PolicyDocument=allow)
ukw = dict(endpoint_url=url, region_name="eu-west-1", aws_access_key_id=key["AccessKeyId"], aws_secret_access_key=key["SecretAccessKey"])
s3 = boto3.client("s3", **ukw)
s3.create_bucket(Bucket=sys.argv[2], CreateBucketConfiguration={"LocationConstraint": "eu-west-1"})
if len(sys.argv) > 3:
    s3.put_bucket_accelerate_configuration(Bucket=sys.argv[2], AccelerateConfiguration={"Status": sys.argv[3]})
creds = boto3.client("sts", **ukw).assume_role(RoleArn=role["Arn"], RoleSessionName="upload")["Credentials"]
print(json.dumps({"accessKeyId": creds["AccessKeyId"], "secretAccessKey": creds["SecretAccessKey"], "sessionToken": creds["SessionToken"]}))
